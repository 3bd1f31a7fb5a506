// Identifiers of the resources the Windows build adds to the program's own.
#pragma once

// The English catalogue (a GNU .mo file), as RCDATA.
#define AQUABOX_ENGLISH_CATALOG 200
