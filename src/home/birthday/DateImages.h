#pragma once

#include <optional>
#include <string>

#include "core/state/DateUtility.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

// Today's date as pictures of the app's own resources, one part a widget: the year, a digit of the month or the day,
// or the weekday. The pictures lie in the folder that `imagesFolder` names ({"guid": ..., "path": ...}, a path from
// the project root through the resources folder): "year_2027", "date_0" to "date_9", "week_sunday" and so on.
class DateImage : public engine::Component {
public:
    enum class DateType { YEAR = 0, MONTH10 = 1, MONTH1 = 2, DAY10 = 3, DAY1 = 4, WEEK = 5 };
    DateType dateType = DateType::YEAR;
    bool zero = true;  // a leading zero shows as a digit; else its widget hides
    std::string imagesFolder;

    // The folder below the resources folder.
    static std::string PathPrefix(const std::string& imagesFolder);
    // The picture of that part of the date; none when the part is a leading zero that does not show.
    static std::optional<std::string> SpriteName(DateType type, bool zero, const std::string& prefix,
                                                 DateUtility::DateTime date);

protected:
    void Start() override;
    // Shows the part of today's date; false when the widget has hidden itself.
    bool Draw();

    std::string _pathPrefix;
    engine::Ref<engine::Image> _numImage;
};

// The same pictures, with the digits of the month and the day set out around the separator between them.
class DateImageTop : public DateImage {
public:
    float _separatorSize = 16;

    // Where a digit goes across, for a digit `width` wide; the others keep their place.
    static std::optional<float> DigitX(DateType type, bool zero, float width, float separator, int day);

protected:
    void Start() override;
};

// Hides its object a moment (0.08 s) after it was shown.
class DateImageCenter : public engine::Component {
public:
    float offTimer = 0;

protected:
    void Update() override;
};
