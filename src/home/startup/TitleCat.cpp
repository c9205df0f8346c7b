/*
 * Walks the cat left from x 0 and plays "sleep" once at -930, about 6.2 seconds later at 150 units
 * a second. `_step` is 2 during the walk and 3 after it.
 */
#include "home/startup/TitleCat.h"

#include "engine/scene/Time.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"

void TitleLoadAnimRenderCopy::Start() {
    _parent = engine().scenes().find("CatPanel");
    takeOwn();
    _animator = object().get<engine::Animator>();
    _step = 2;
    _posX = 0;
    object().transform.position = {0, kHeight};
}

void TitleLoadAnimRenderCopy::Update() {
    // Comes before the early return, so the image goes on mirroring the sleeping cat.
    SpriteMirror::Update();
    if (_step != 2) return;
    _posX -= kSpeed * time().deltaTime;
    object().transform.position = {_posX, kHeight};
    if (_posX > kSleepAt) return;
    if (_animator) _animator->Play("sleep");
    _step = 3;
}
