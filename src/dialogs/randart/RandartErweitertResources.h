#pragma once
// Dialog 231, its three questions and its three button pictures, entered
// once into the program's module.
void AddRandartErweitertResources();
