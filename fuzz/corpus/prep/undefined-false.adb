#if X = "a" or else Y then
  A;
#if Z then
 B;
#end if;
#else
  C; -- $X
#end if;
