// The whole Win32 subset in one include.
#pragma once

#include "platform/win/constants.h"
#include "platform/win/cursors.h"
#include "platform/win/dialogs.h"
#include "platform/win/filedialogs.h"
#include "platform/win/gdi.h"
#include "platform/win/help.h"
#include "platform/win/icons.h"
#include "platform/win/memory.h"
#include "platform/win/menus.h"
#include "platform/win/messagebox.h"
#include "platform/win/messages.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/resources.h"
#include "platform/win/system.h"
#include "platform/win/types.h"
#include "platform/win/window.h"
