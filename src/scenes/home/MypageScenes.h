#pragma once

namespace engine {
class Scene;
}

// The user's own screens: the profile page, the settings, the restore of a backup and the birthday.
void buildProfileScene(engine::Scene& scene);
void buildControlScene(engine::Scene& scene);
void buildBackupScene(engine::Scene& scene);
void buildBirthdayScene(engine::Scene& scene);
