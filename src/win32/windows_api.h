// <windows.h> without its TextOut macro, which would rename the canvas operation of that name.
#pragma once

#include <windows.h>
#undef TextOut
