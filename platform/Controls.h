#pragma once
// A small layer of controls that behave and draw the way the program's windows
// expect: forms, panels with a raised edge, speed buttons that show a caption
// and a picture, picture boxes, labels sized to their text, push buttons of a
// stock kind, entry fields with a text colour, and group boxes. One class a
// file; this header includes them all.

#include "platform/ControlBasics.h"
#include "platform/TForm.h"
#include "platform/TPanel.h"
#include "platform/TSpeedButton.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TButton.h"
#include "platform/TBitBtn.h"
#include "platform/TEdit.h"
#include "platform/TGroupBox.h"
