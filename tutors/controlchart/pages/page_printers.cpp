#include "tutors/controlchart/pages/page_printers.h"
