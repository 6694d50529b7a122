// The processor's vector register state between pieces of code built for different instruction
// sets.
#pragma once

namespace vesk {

// Marks the upper halves of the AVX registers unused (vzeroupper) when the processor has AVX;
// elsewhere it does nothing. Code that returns with them in use (Qt's raster engine does, after
// drawing and already after starting up) makes every later call from ordinary SSE code into AVX
// code, such as the math library's sine, cosine and arc tangent, pay for a switch of the
// register state: about 200 ns per sine and cosine on this project's machines against 12 ns.
// Called after each painter call and at the start of the passes that compute many of them.
void ClearUpperVectorState();

}  // namespace vesk
