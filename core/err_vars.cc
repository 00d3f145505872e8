#include "core/err_vars.h"
