€with A; use A;
separate (Q)
procedure R is begin null; end; 