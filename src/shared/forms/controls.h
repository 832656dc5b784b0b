#pragma once

#include "shared/forms/checkbox.h"
#include "shared/forms/combobox.h"
#include "shared/forms/commandbutton.h"
#include "shared/forms/frame.h"
#include "shared/forms/keys.h"
#include "shared/forms/label.h"
#include "shared/forms/line.h"
#include "shared/forms/optionbutton.h"
#include "shared/forms/picturebox.h"
#include "shared/forms/textbox.h"
