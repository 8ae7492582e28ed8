#include "platform/ProgramFolder.h"

std::string ProgramFolder;

std::string PictureFolder() { return ProgramFolder + "Bitmaps/"; }
