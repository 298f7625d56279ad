// A core file that reaches into another game folder: the boundary check must name it.
#include "core/TheManager.h"
#include "driving/CarCollision.h"
