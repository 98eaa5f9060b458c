// The snap manager's life with its tool manager.
#include "ZRSnapManager.h"

ZRSnapManager::~ZRSnapManager() = default;
