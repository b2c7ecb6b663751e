// The program's one application object; the framework's main runs it.
#include "app/kelvora_app.h"

CKelvoraApp theApp;
