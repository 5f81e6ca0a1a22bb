#include "editor/Unit1.h"

namespace tavorin {

TForm1* Form1 = nullptr;

TForm1::TForm1(EditorEnvironment& env)
    : StringGrid1(Create<StringGrid>("StringGrid1")), ComboBox1(Create<ComboBox>("ComboBox1")), env_(env) {
  StringGrid1.OnDrawCell = [this](Component& Sender, int32_t ACol, int32_t ARow, const Rect& Rect,
                                  TGridDrawState State) { StringGrid1DrawCell(Sender, ACol, ARow, Rect, State); };
  StringGrid1.OnExit = [this](Component& Sender) { StringGrid1Exit(Sender); };
  StringGrid1.OnSelectCells = [this](Component& Sender, const std::vector<GridCoord>& cells) {
    StringGrid1SelectCells(Sender, cells);
  };
  ResetScheduleData();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

}  // namespace tavorin
