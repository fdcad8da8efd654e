#pragma once
// Records shared by several parts of the SDK.

#include <cstdint>
