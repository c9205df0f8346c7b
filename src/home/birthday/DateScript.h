#pragma once

#include "core/state/DateUtility.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// Today's date in words, once before the first frame: the year, the month and the day split into their two digits,
// and the weekday as its three English letters in lower case ("mon").
class DateScript : public engine::Component {
public:
    engine::Ref<engine::Text> yearText;
    engine::Ref<engine::Text> monthText10;
    engine::Ref<engine::Text> monthText1;
    engine::Ref<engine::Text> dayText10;
    engine::Ref<engine::Text> dayText1;
    engine::Ref<engine::Text> weekText;
    DateUtility::DateTime date;

protected:
    void Start() override;
};
