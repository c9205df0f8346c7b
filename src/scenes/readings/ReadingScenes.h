#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace kit {
class Node;
}

// The daily reading's screen, and the tomorrow reading's, which is built the same way.
void buildFortuneScene(engine::Scene& scene);
void buildFortuneTomorrowScene(engine::Scene& scene);
void buildFortuneGuestScene(engine::Scene& scene);
void buildFortuneMiniScene(engine::Scene& scene);
void buildFortuneMonthScene(engine::Scene& scene);

// The hub's entries of the tomorrow and monthly readings: the tomorrow entry opens from 21:00 to 23:59 and counts
// down to that hour otherwise; the monthly entry shows the month's open badge in its first days.
void tomorrowHours(kit::Node entry);
void monthBadge(kit::Node entry);
