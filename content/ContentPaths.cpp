/*
 * Joins fixed names to DENTIST_CONTENT_DIR, a macro set at build time.
 */
#include "content/ContentPaths.h"

std::string DefaultAssetsDir() { return std::string(DENTIST_CONTENT_DIR) + "/assets"; }
std::string DefaultSdkSettings() { return std::string(DENTIST_CONTENT_DIR) + "/sdk_default.json"; }
