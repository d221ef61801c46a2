/*
 * Holds one screen size for the whole program; the setters store what they get, and readers see it
 * at once.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {

int screenWidth = 540;
int screenHeight = 960;

}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::SetWidth(int width) { screenWidth = width; }
void Screen::SetHeight(int height) { screenHeight = height; }

}  // namespace engine
