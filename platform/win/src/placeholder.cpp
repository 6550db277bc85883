// Keeps the library buildable while its parts arrive.
#include "platform/win/win32.h"
