#pragma once
#include "engine/json/Record.h"

// A scratch record; nothing reads or writes it.
struct Test {
    int ba = 0;
};
TL_RECORD(Test, ba)
