#pragma once
// Filled in as this part of the SDK lands.

#include "drovikSdkTypes.h"
