// The model scope of the application.
#pragma once

#include "models/model_scope.h"

struct Application;

ModelScope ModelScopeOf(Application& app);
