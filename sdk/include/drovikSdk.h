#pragma once
// The keyboard SDK's public interface: device access, the XML store of
// profiles, macros, lights, advanced keys, Snap Tap pairs and trigger data,
// and the high-precision timer.
//
// Each concern has its own header; this one includes them all.

#include "drovikSdkTypes.h"
#include "drovikSdkHid.h"
#include "drovikSdkTimer.h"
#include "drovikSdkXml.h"
