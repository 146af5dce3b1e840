#pragma once
// Keeps one copy of a persistent scene object (with its children) across scene loads.
#include "game/data/Singleton.h"

namespace Vex::Utils {

class PersistGameobject : public Singleton<PersistGameobject> {};

}  // namespace Vex::Utils
