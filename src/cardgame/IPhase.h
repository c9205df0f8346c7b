#pragma once

#include "cardgame/GameTypes.h"

// One step of a game. The phase table enters it with `Init`, then asks `IsEnd` before each `Update`.
class IPhase {
public:
    virtual ~IPhase() = default;
    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual bool IsEnd() = 0;
    virtual PresidentPhase NextPhase() = 0;
};
