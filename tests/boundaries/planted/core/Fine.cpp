// Core may include platform/ and core/ and the standard library.
#include <vector>

#include "core/TheManager.h"
#include "platform/scene/Ref.h"
