#pragma once
// A platform header that reaches into the game: the boundary check must name it.
#include "platform/app/Log.h"
#include "core/TheManager.h"
