#pragma once

#include "engine/core/Component.h"

// Marks the root of a client's figure template (the small client shown in the menus and the stress meter).
class ClientView : public engine::Component {};
