#pragma once

// Walls finished after the rooms beside them. The wall is split lengthwise into
// two slabs of half the thickness; each slab takes the wall texture of the room
// on its side, the storey's exterior texture when no room is there, or the wall
// colour. Beside a room, a wall along x or z has both slabs shortened by 0.05
// at each end and a short exterior end piece closes each end beyond which no
// room lies. The result is left finished and placed in b.MBuild: the caller
// only appends it to its group mesh.
//
// (X1, Y1)-(X2, Y2) is the centre line in scene x and z before the model origin
// is taken off; AT is the half thickness; (POX, POH, POY) moves the local origin
// (X1, Y2) into the model.

class ModelBuild;

// A wall standing on its base (local y = 0) whose top slopes from h1 to h2. As
// Sikaku2, the heights may come back spread and, along z, exchanged.
void Sikaku3(ModelBuild& b, float X1, float X2, float Y1, float Y2, float& h1, float& h2, float AT, float POX,
             float POH, float POY);

// A wall of one height h centred on POH.
void Sikaku4(ModelBuild& b, float X1, float X2, float Y1, float Y2, float h, float AT, float POX, float POH,
             float POY);
