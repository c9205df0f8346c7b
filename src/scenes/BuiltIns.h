#pragma once

// Registers what ships with the app itself: the dialog layouts and sounds, and the pictures that screens load by
// path rather than from the content bundles. Call once before the first scene loads.
void registerBuiltIns();
