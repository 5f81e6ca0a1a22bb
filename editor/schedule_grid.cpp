#include <string>

#include "editor/Unit1.h"
#include "platform/gui/canvas.h"
#include "platform/gui/color.h"

namespace tavorin {
namespace {

constexpr TGridRect kParked{0, 0, 0, 0};  // the top-left header cell, which nothing shows or stores

bool InSchedule(int32_t col, int32_t row) {
  return col >= 0 && col < store::kSlotsPerDay && row >= 0 && row < kScheduleRows;
}

}  // namespace

void TForm1::StringGrid1DrawCell(Component& /*Sender*/, int32_t ACol, int32_t ARow, const Rect& Rect,
                                 TGridDrawState State) {
  Canvas& canvas = StringGrid1.GetCanvas();
  if (State.Contains(gdFixed)) {
    canvas.SetBrushColor(clBtnFace);
    canvas.FillRect(Rect);
    // Each hour's number stands over the first of its two half-hour columns.
    if (ACol % 2 == 0) canvas.TextRect(Rect, std::to_string(ACol / 2), TextAlignment::kCenter);
  }
  if (ARow >= 1 && InSchedule(ACol, ARow)) {
    canvas.SetBrushColor(Schedule[ACol][ARow] != 0 ? clRed : clWhite);
    canvas.FillRect(Rect);
  }
}

void TForm1::StringGrid1Exit(Component& /*Sender*/) { StringGrid1.SetSelection(kParked); }

void TForm1::StringGrid1SelectCells(Component& /*Sender*/, const std::vector<GridCoord>& cells) {
  // Only the cells that the user brought into the selection flip; a repaint flips nothing.
  for (const GridCoord& cell : cells) {
    if (!InSchedule(cell.Col, cell.Row)) continue;
    int32_t& flag = Schedule[cell.Col][cell.Row];
    flag = flag == 1 ? 0 : 1;
  }
}

void TForm1::ResetScheduleData() {
  for (auto& column : Schedule) column.fill(0);
}

void TForm1::ClearScheduleGrid() {
  for (int32_t col = 0; col < store::kSlotsPerDay; ++col) {
    for (int32_t row = 1; row < kScheduleRows; ++row) {
      Schedule[col][row] = 0;
      StringGrid1.SetCell(col, row, "");
    }
  }
  StringGrid1.SetSelection(kParked);
}

void TForm1::ShowSchedule() {
  for (int32_t col = 0; col < store::kSlotsPerDay; ++col) {
    for (int32_t row = 1; row < kScheduleRows; ++row) StringGrid1.SetCell(col, row, Schedule[col][row] != 0 ? "X" : "");
  }
}

}  // namespace tavorin
