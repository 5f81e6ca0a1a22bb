#include "editor/Unit1.h"

namespace tavorin {

TForm1* Form1 = nullptr;

TForm1::TForm1(EditorEnvironment& env) : env_(env) {
  LoadDesign();
  ResetScheduleData();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

}  // namespace tavorin
