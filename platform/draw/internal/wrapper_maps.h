// Hooks from the handle level into the framework wrappers' handle maps.
#pragma once

#include "platform/win/types.h"

namespace kv::draw {

void ForgetTemporaryGdiWrapper(HGDIOBJ object);
void ForgetTemporaryDCWrapper(HDC dc);

}  // namespace kv::draw
