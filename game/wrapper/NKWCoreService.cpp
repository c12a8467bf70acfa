/*
 * Forwards start-up and the readiness poll to the SDK core.
 */
#include "game/wrapper/NKWCoreService.h"

#include "sdk/NKPCore.h"

void NKWCoreService::Initialize() { NKPCore::Setup(); }
bool NKWCoreService::IsCoreServiceReady() { return NKPCore::IsInitialized(); }
