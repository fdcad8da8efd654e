#pragma once
// The longest path, in bytes of its local 8-bit form, that the profile
// stores' callers take (their buffers are 256 bytes).

namespace pathLimits {

constexpr int kMaxPathBytes = 255;

} // namespace pathLimits
