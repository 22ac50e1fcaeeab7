#pragma once

// The library's entry point, called by the platform's glue with its
// environment and activity before anything else of the game.
extern "C" void gloamfest_native_init(void* env, void* activity);
