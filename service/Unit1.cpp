#include "Unit1.h"

#include "log_gates.h"

namespace tavorin {

TTavorin::TTavorin(ServiceEnvironment& env) : env_(env) {}

bool TTavorin::GateOpen(int n) const { return GateOpenAt(DebugLevel, n); }

}  // namespace tavorin
