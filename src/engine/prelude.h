#pragma once

// What nearly every component's source file needs. Headers include only what they use.

#include "engine/base/event.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
