#pragma once
// The keyboard SDK's public interface: device access, the XML store of
// profiles, macros, lights, advanced keys, Snap Tap pairs and trigger data,
// the lighting effect engine, the high-precision timer and firmware flashing.
//
// Each concern has its own header; this one includes them all.

#include "drovikSdkTypes.h"
#include "drovikSdkHid.h"
#include "drovikSdkTimer.h"
#include "drovikSdkXml.h"
#include "drovikSdkLight.h"
#include "drovikSdkFirmware.h"
