#pragma once

// The volumes the user chose, 0 to 1, from the save record; a new user's before any record is loaded.
float MusicVolume();
float EffectsVolume();
float VoiceVolume();
