/*
 * Looks the tagged object up afresh on each call, and gives null when that object has no such
 * component.
 */
#include "core/media/BundleAssets.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

BundleAssets* BundleAssets::Find() {
    auto* manager = engine::Engine::current().scenes().findWithTag(kManagerTag);
    return manager ? manager->get<BundleAssets>() : nullptr;
}
