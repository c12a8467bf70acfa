#pragma once

// Every class of the publisher services SDK the game calls.
#include "sdk/NKPAnalytics.h"
#include "sdk/NKPBanners.h"
#include "sdk/NKPCore.h"
#include "sdk/NKPGameProgression.h"
#include "sdk/NKPInterstitials.h"
#include "sdk/NKPNativeCampaign.h"
#include "sdk/NKPParams.h"
#include "sdk/NKPPrivacySettings.h"
#include "sdk/NKPPromotion.h"
#include "sdk/NKPRateUs.h"
#include "sdk/NKPRewardedAds.h"
