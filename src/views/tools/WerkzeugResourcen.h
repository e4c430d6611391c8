#pragma once
// The mouse tools' own resources: their prompts and the cursors they show
// (handles, guide lines, the punch-line steps, vectorising), added to the
// program's module once at start.

void AddWerkzeugResourcen();
