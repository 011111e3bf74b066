// world_pass_hooks.cpp -- the world pass's hooks for the layers above it.
#include "render/world_pass_hooks.h"

WorldPassHooks worldPassHooks;
