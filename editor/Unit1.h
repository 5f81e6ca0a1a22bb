#pragma once
// The editor's main window: the designed form (form_design.cpp), its schedule and the methods
// that work on it, split over files by concern (Unit1.cpp, about_page.cpp, schedule_grid.cpp,
// schedule_store_access.cpp, account_list.cpp). Portable: the system is reached only through
// the interfaces of EditorEnvironment.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/schedule_store.h"
#include "platform/gui/bitmap_button.h"
#include "platform/gui/combo_box.h"
#include "platform/gui/form.h"
#include "platform/gui/grid_types.h"
#include "platform/gui/image.h"
#include "platform/gui/image_list.h"
#include "platform/gui/label.h"
#include "platform/gui/memo.h"
#include "platform/gui/message_display.h"
#include "platform/gui/page_control.h"
#include "platform/gui/shape.h"
#include "platform/gui/string_grid.h"
#include "platform/gui/string_list.h"

namespace tavorin {

class AccountApi;
class FileSystem;
class RegistryFactory;
class ShellApi;
class VersionInfoApi;

/// The system as the window sees it; Win32 adapters in the program, fakes in the tests.
struct EditorEnvironment {
  RegistryFactory& registry;
  AccountApi& accounts;
  MessageDisplay& messages;
  /// Whether background.jpg is there, and a file.
  FileSystem& files;
  /// The program's own version resource.
  VersionInfoApi& versions;
  /// Opens the maker's web page.
  ShellApi& shell;
  /// The running program's full path, as the application reports it.
  std::string program_path;
};

/// The rows of the schedule and of StringGrid1: row 0 the header, rows 1 to 7 Monday to Sunday.
inline constexpr int kScheduleRows = store::kDaysPerWeek + 1;
/// One flag per half hour and row, [column][row]; 0 allowed, anything else forbidden.
using WeeklySchedule = std::array<std::array<int32_t, kScheduleRows>, store::kSlotsPerDay>;

/// The picture of both pages' backgrounds, in the working folder.
inline constexpr char kBackgroundPicture[] = "background.jpg";

class TForm1 : public Form {
 public:
  /// Builds every component from the designed form (the logo decoded here), then
  /// ResetScheduleData; nothing is read, nothing listed. The objects `env` names must outlive
  /// the window.
  explicit TForm1(const EditorEnvironment& env);
  ~TForm1() override;

  // Event handlers, bound in the designed form.
  // Main window (Unit1.cpp).
  /// The version, the accounts with the first chosen, the buttons by the administrator check,
  /// the first account's schedule, and background.jpg of the working folder on both pages.
  void FormShow(Component& Sender);
  /// Shows the schedule of the account just picked; unsaved toggles are dropped.
  void ComboBox1Change(Component& Sender);
  /// Saves the grid as the chosen account's schedule.
  void BitBtnSaveClick(Component& Sender);
  /// Removes the chosen account's schedule; the grid keeps showing it.
  void BitBtnRemoveClick(Component& Sender);
  // Schedule grid (schedule_grid.cpp).
  /// Paints one cell: the header in the button face with the hour over even columns, a data
  /// cell red when its flag is nonzero, white when it is 0. Changes no flag.
  void StringGrid1DrawCell(Component& Sender, int32_t ACol, int32_t ARow, const Rect& Rect, TGridDrawState State);
  /// Parks the selection on the top-left header cell.
  void StringGrid1Exit(Component& Sender);
  /// Flips the flag of each cell that the user's action brought into the selection: 1 becomes
  /// 0, every other value 1.
  void StringGrid1SelectCells(Component& Sender, const std::vector<GridCoord>& cells);
  // About page (about_page.cpp).
  /// Opens the maker's web page through the shell.
  void LabelAppWebPageClick(Component& Sender);
  /// The link turns blue under the mouse...
  void LabelAppWebPageMouseEnter(Component& Sender);
  /// ...and back to the window-text colour after it.
  void LabelAppWebPageMouseLeave(Component& Sender);

  // Schedule grid (schedule_grid.cpp).
  /// Every flag of Schedule 0, header row included; the grid is not touched.
  void ResetScheduleData();
  /// Rows 1 to 7 of Schedule 0 and their cells blank, then the selection parked.
  void ClearScheduleGrid();
  /// Sets the data cells' texts from Schedule ("X" forbidden, "" allowed), so they repaint.
  void ShowSchedule();

  // Schedule load, save and removal (schedule_store_access.cpp). An empty account name does nothing;
  // a RegistryError passes to the caller.
  /// Sets the rows of Schedule that the account's key holds; all of Schedule 0 when it has no key.
  void LoadUserSchedule(const std::string& account);
  /// Writes rows 1 to 7 as the account's seven day strings, creating its key when missing.
  void SaveUserSchedule(const std::string& account);
  /// Deletes the account's key with its values and subkeys.
  void RemoveUserSchedule(const std::string& account);

  // Account list and administrator check (account_list.cpp).
  /// Replaces the entries of `list` with the normal local accounts; returns how many it added.
  /// A failure shows "Error while getting account names" and keeps what was listed before it.
  int32_t ListUserAccounts(StringList& list);
  /// Appends the local groups of the account, direct and indirect; a failure adds nothing.
  void GetUserLocalGroups(const std::string& name, StringList& list);
  /// True when the user who runs the editor is in "Administrators", directly or indirectly.
  bool IsUserAdministrator();

  // About page (about_page.cpp).
  /// Sets LabelAppVersion to "Version: %d.%d.%d.%d\n" from the program's fixed file version;
  /// leaves it as it was when the program has none or it cannot be read.
  void ShowAppVersion();

  // The components of the designed form, in its order; each is owned by the window and named
  // after its member. XPManifest1 is the program's manifest resource.
  PageControl& PageControl1 = Create<PageControl>("PageControl1");
  TabSheet& TabSheet1 = Create<TabSheet>("TabSheet1");
  TabSheet& TabSheet3 = Create<TabSheet>("TabSheet3");
  StringGrid& StringGrid1 = Create<StringGrid>("StringGrid1");
  ComboBox& ComboBox1 = Create<ComboBox>("ComboBox1");
  Memo& Memo1 = Create<Memo>("Memo1");
  Label& Label1 = Create<Label>("Label1");
  Label& Label2 = Create<Label>("Label2");
  Label& Label3 = Create<Label>("Label3");
  Label& Label4 = Create<Label>("Label4");
  Label& Label5 = Create<Label>("Label5");
  Label& Label6 = Create<Label>("Label6");
  Label& Label7 = Create<Label>("Label7");
  Label& Label8 = Create<Label>("Label8");
  Label& Label9 = Create<Label>("Label9");
  Label& Label13 = Create<Label>("Label13");
  Label& Label14 = Create<Label>("Label14");
  Label& LabelAppName = Create<Label>("LabelAppName");
  Label& LabelAppVersion = Create<Label>("LabelAppVersion");
  Label& LabelAppWebPage = Create<Label>("LabelAppWebPage");
  Label& LabelAppCopyright = Create<Label>("LabelAppCopyright");
  BitmapButton& BitBtnSave = Create<BitmapButton>("BitBtnSave");
  BitmapButton& BitBtnRemove = Create<BitmapButton>("BitBtnRemove");
  ImageList& ImageList1 = Create<ImageList>("ImageList1");
  Image& Image1 = Create<Image>("Image1");
  Image& Image3 = Create<Image>("Image3");
  Image& Image4 = Create<Image>("Image4");
  Shape& Shape1 = Create<Shape>("Shape1");
  Shape& Shape2 = Create<Shape>("Shape2");

  WeeklySchedule Schedule;

 private:
  /// Places and sets every component as designed and binds the handlers (form_design.cpp).
  void LoadDesign();

  const EditorEnvironment env_;
};

/// The one window of a run of the program, set by the program entry.
extern TForm1* Form1;

}  // namespace tavorin
