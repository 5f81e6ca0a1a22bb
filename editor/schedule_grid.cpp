#include "editor/Unit1.h"

namespace tavorin {

void TForm1::ResetScheduleData() {
  for (auto& column : Schedule) column.fill(0);
}

}  // namespace tavorin
