#include "tutors/controlchart/sigma/lecture_content.h"
