#pragma once
// The OpenGL entry points the desktop build uses. Linux's GL library exports
// every core 3.3 function directly, so no loader is needed.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
