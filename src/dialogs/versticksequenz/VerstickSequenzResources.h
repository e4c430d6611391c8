#pragma once
// Dialog 173, entered once into the program's module.
void AddVerstickSequenzResources();
