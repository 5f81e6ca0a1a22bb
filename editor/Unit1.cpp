// The main window's construction and the handlers that drive the editor: the first show and
// the account chooser's and the two buttons' commands.
#include "editor/Unit1.h"

#include "platform/system/file_system.h"

namespace tavorin {
namespace {

// A file, not a folder, of that name in the working folder.
bool BackgroundPictureExists(FileSystem& files) {
  const std::optional<uint32_t> attributes = files.GetAttributes(kBackgroundPicture);
  return attributes && (*attributes & kFileAttributeDirectory) == 0;
}

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1(const EditorEnvironment& env) : env_(env) {
  LoadDesign();
  ResetScheduleData();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormShow(Component&) {
  ShowAppVersion();
  if (ListUserAccounts(ComboBox1.Items()) != 0) ComboBox1.SetItemIndex(0);
  const bool administrator = IsUserAdministrator();
  BitBtnSave.SetVisible(administrator);
  BitBtnRemove.SetVisible(administrator);
  ClearScheduleGrid();
  LoadUserSchedule(ComboBox1.Text());
  ShowSchedule();
  if (BackgroundPictureExists(env_.files)) {
    // Each picture decodes the file itself; a failure leaves the second untried.
    Image1.Picture().LoadFromFile(kBackgroundPicture);
    Image3.Picture().LoadFromFile(kBackgroundPicture);
  }
}

void TForm1::ComboBox1Change(Component&) {
  ClearScheduleGrid();
  LoadUserSchedule(ComboBox1.Text());
  ShowSchedule();
}

void TForm1::BitBtnSaveClick(Component&) { SaveUserSchedule(ComboBox1.Text()); }

void TForm1::BitBtnRemoveClick(Component&) { RemoveUserSchedule(ComboBox1.Text()); }

}  // namespace tavorin
